"""Holds tools/check-platform-calls to what it should flag, and to what it should let through."""
import importlib.machinery
import importlib.util
import pathlib
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check-platform-calls"
loader = importlib.machinery.SourceFileLoader("check_platform_calls", str(TOOL))
spec = importlib.util.spec_from_loader(loader.name, loader)
check = importlib.util.module_from_spec(spec)
loader.exec_module(check)

FLAGGED = [
    'std::FILE* file = std::fopen(path.c_str(), "w");',
    'FILE* log = fopen("data/log.txt", "a+");',
    'FILE* file = fopen("data/save.txt", "r+");',
    "FILE* file = fopen(name, mode);",
    "std::tm* now = std::localtime(&stamp);",
    "localtime_r(&stamp, &parts);",
    "const auto zone = std::chrono::current_zone();",
    "std::this_thread::sleep_for(std::chrono::milliseconds(10));",
    "usleep(1000);",
    "std::remove(path.c_str());",
    "if (::rename(from.c_str(), to.c_str()) != 0) {",
    "return remove(name);",
    "ofstream out(path);",
    "std::fstream file(path);",
    "fs::remove_all(folder);",
    "std::filesystem::permissions(path, std::filesystem::perms::owner_read);",
    "unlink(path.c_str());",
    # Brought in by `using namespace std::filesystem`, or a wide stream, or a stream swapped for a file.
    "create_directories(folder);",
    "if (!copy_file(from, to, copy_options::overwrite_existing)) {",
    "return remove_all(folder);",
    "std::wofstream out(path);",
    'std::freopen("data/log.txt", "a", stderr);',
]

PASSED = [
    'FILE* file = fopen("data/save.txt", "r");',
    'std::FILE* file = std::fopen(path.c_str(), "rb");',
    "std::ifstream in(path);",
    "#include <fstream>",
    "items.erase(std::remove(items.begin(), items.end(), item), items.end());",
    "const Finally remove([&] { connections->Remove(transfer.Handle()); });",
    "Platform::Current().Files->Rename(from, to);",
    "_names.remove(name);",
    "files->CreateDirectories(folder);",
    "void create_directories(const Path& folder);",
    "std::wifstream in(path);",
    "bool rename(std::string from, std::string to);",
    "// std::remove(path) once stood here.",
    'Log::Info("The writer will sleep_for a while, then rename(it)");',
]


class CheckPlatformCallsTest(unittest.TestCase):
    def test_each_call_that_bypasses_the_platform_is_named_with_what_to_use(self):
        for line in FLAGGED:
            with self.subTest(line=line):
                found = list(check.faults_in("game/Thing.cpp", line))
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(f"src/game/Thing.cpp:1: {line}\n  instead of "), found[0])

    def test_reads_algorithms_members_and_text_pass(self):
        for line in PASSED:
            with self.subTest(line=line):
                self.assertEqual(list(check.faults_in("game/Thing.cpp", line)), [])


if __name__ == "__main__":
    unittest.main()
