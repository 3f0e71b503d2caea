/*
 * Feeds engine input to an ImGui context and turns its draw data into meshes for the batcher.
 * `Frame` makes the context current, passes the input, lets the caller build widgets between
 * `NewFrame` and `Render`, then has `Gather` copy the result into `_pieces`. `Draw` only submits
 * those pieces, so it can follow later. ImGui counts y from the top and the engine from the
 * bottom, so positions are flipped on the way in and out.
 */
#include "services/Core.Admin/ImmediateGui.h"

#include "engine/platform/Platform.h"

#include <imgui.h>

namespace Core::Admin {
namespace {

// The constructor maps each ImGui key to the number of the engine key, and `Feed` sets the state
// at that same number. A key missing here never reaches ImGui as a key press.
constexpr std::pair<ImGuiKey, Key> Keys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Z, Key::Z},
};

void ConnectClipboard(ImGuiIO& io) {
    struct Clipboard {
        std::string text;
    };
    io.SetClipboardTextFn = [](void*, const char* text) { Platform::Current().WriteClipboard(text); };
    io.GetClipboardTextFn = [](void*) {
        // ImGui receives a bare pointer, so the text has to outlive this call; a local string
        // would not.
        return (PerRun<Clipboard>().text = Platform::Current().ReadClipboard()).c_str();
    };
}

void SetStyle(float scale) {
    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = {9, 8};
    style.ItemSpacing = {6, 6};
    style.FrameRounding = 5;
    style.WindowBorderSize = 0;
    style.Colors[ImGuiCol_WindowBg] = {0.07f, 0.05f, 0.15f, 0.96f};
    // Multiplies the sizes already in the style, so it comes after they are set and runs once per
    // context.
    style.ScaleAllSizes(scale);
}

std::shared_ptr<Texture> BuildFont(ImFontAtlas& atlas, float scale) {
    constexpr float NativeSize = 13;
    ImFontConfig config;
    config.SizePixels = NativeSize * scale;
    atlas.AddFontDefault(&config);

    unsigned char* texels = nullptr;
    int width = 0;
    int height = 0;
    // This builds the atlas, which must be done before the first `NewFrame`. It gives one byte per
    // texel, hence width * height bytes below.
    atlas.GetTexDataAsAlpha8(&texels, &width, &height);
    auto texture = std::make_shared<Texture>(width, height, Texture::Format::Single);
    texture->Write({0, 0, width, height}, {texels, std::size_t(width) * height});
    return texture;
}

void Feed(ImGuiIO& io, const RawInput& input) {
    constexpr float ShortestFrame = 0.001f;
    const Vec2 screen = Platform::Current().Screen.Size;
    io.DisplaySize = {screen.x, screen.y};
    // ImGui requires a time step above zero, so a frame without elapsed time counts as a
    // millisecond.
    io.DeltaTime = std::max(float(Time::UnscaledDelta()), ShortestFrame);
    io.MousePos = {input.PointerPosition().x, screen.y - input.PointerPosition().y};
    io.MouseDown[0] = input.IsHeld(Key::PointerPrimary);
    io.MouseWheel = input.Wheel().y;
    io.KeyCtrl = input.IsHeld(Key::Control);
    io.KeyShift = input.IsHeld(Key::Shift);
    for (const auto& [name, key] : Keys) {
        io.KeysDown[int(key)] = input.IsHeld(key);
    }
    io.AddInputCharactersUTF8(input.TypedText().c_str());
}

} // namespace

// A screen 1080 wide gives 1080 / 480 = 2.25, so scale 2 and a font of 26 pixels. Below 480 the
// scale stays 1.
ImmediateGui::ImmediateGui() : _context(ImGui::CreateContext()) {
    // The built-in font is sharp only at whole multiples of its size.
    const float scale = std::max(1.0f, std::floor(float(Platform::Current().Screen.Size.x) / 480));
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui does not save window positions to disk.
    io.IniFilename = nullptr;
    for (const auto& [name, key] : Keys) {
        io.KeyMap[name] = int(key);
    }
    ConnectClipboard(io);
    SetStyle(scale);
    _font = BuildFont(*io.Fonts, scale);
}

ImmediateGui::~ImmediateGui() {
    ImGui::DestroyContext(_context);
}

void ImmediateGui::Frame(const RawInput& input, const std::function<void()>& build) {
    ImGui::SetCurrentContext(_context);
    Feed(ImGui::GetIO(), input);
    ImGui::NewFrame();
    build();
    ImGui::Render();
    Gather();
}

void ImmediateGui::Gather() {
    const ImDrawData& data = *ImGui::GetDrawData();
    const float height = data.DisplaySize.y;
    _pieces.clear();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // ImGui gives left, top, right and bottom. With a height of 1080, (10, 20, 110, 70)
            // becomes x 10, y 1010, width 100, height 50.
            Piece& piece =
                _pieces.emplace_back(Mesh(), Rect{clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y});
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = list->VtxBuffer[index];
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                // Vertices are copied once per index, not shared, so the indices simply count up.
                // A quad of 4 vertices and 6 indices becomes 6 vertices.
                piece.mesh.Indices.push_back(std::uint32_t(piece.mesh.Vertices.size()));
                piece.mesh.Vertices.push_back({{vertex.pos.x, height - vertex.pos.y, 0},
                                               {vertex.uv.x, 1 - vertex.uv.y},
                                               {color.x, color.y, color.z, color.w}});
            }
        }
    }
}

void ImmediateGui::Draw(Batcher& batcher) const {
    for (const Piece& piece : _pieces) {
        batcher.Submit(piece.mesh, {.Texture = _font.get(), .Clip = ClipRect{piece.clip}});
    }
}

} // namespace Core::Admin
