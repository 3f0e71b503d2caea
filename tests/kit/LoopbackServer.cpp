#include "tests/kit/LoopbackServer.h"

#include "engine/core/Errors.h"
#include "engine/tasks/FrameLoop.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509v3.h>

#include <future>

namespace Kit {
namespace {

constexpr long CertificateSeconds = 24 * 60 * 60;

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

/// An HTTPS server whose certificate nobody has vouched for: it signs it with its own key.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    if (!key || !certificate) {
        throw Engine::StateError("Cannot make a key for the loopback server");
    }
    // The version field counts from zero, so 2 means X.509 v3, the version that allows the
    // extension added below.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -CertificateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), CertificateSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name, as the certificate is signed with its own key.
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"));
    // Signing comes last, since the signature covers the fields and extensions set before it.
    if (!names || X509_add_ext(certificate.get(), names.get(), -1) != 1 ||
        X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) {
        throw Engine::StateError("Cannot sign the loopback server's certificate");
    }
    // The server holds its own references to both.
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!server->is_valid()) {
        throw Engine::StateError("The loopback server refuses its certificate");
    }
    return server;
}

} // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    bool secure = false;
    std::thread thread;
    int port = 0;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::mutex mutex;
    std::vector<Call> calls;
};

std::string LoopbackServer::Call::Header(const std::string& name) const {
    // This map compares names by case, so `name` must be spelled as the client sent it. A header
    // that is absent gives an empty string.
    const auto found = Headers.find(name);
    return found == Headers.end() ? "" : found->second;
}

LoopbackServer::LoopbackServer(std::function<Answer(const Call&)> answer, Transport transport)
    : _state(std::make_unique<State>()) {
    _state->secure = transport == Transport::SelfSigned;
    _state->server = _state->secure ? SelfSignedServer() : std::make_unique<httplib::Server>();
    // The handler keeps a bare pointer to the state, which is valid because the destructor joins
    // the server's thread before the state goes.
    const auto handle = [state = _state.get(), answer](const httplib::Request& in, httplib::Response& out) {
        Call call{in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body};
        for (const auto& [name, part] : in.files) {
            // Of several parts with the same field name, the last one stays.
            call.Files[name] = part.filename + "=" + part.content;
        }
        {
            // The lock ends before `answer` runs, so a slow answer does not block `Calls`, and
            // `answer` may call it itself.
            const std::scoped_lock lock(state->mutex);
            state->calls.push_back(call);
        }
        const Answer reply = answer(call);
        if (reply.Stalls) {
            state->released.wait();
        }
        out.status = reply.Status;
        if (reply.Trickle.count() > 0) {
            // The body is copied into the provider, which still runs after this handler has
            // returned and `reply` is gone.
            const auto provide = [state, body = reply.Body, pause = reply.Trickle](std::size_t offset,
                                                                                   httplib::DataSink& sink) {
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                // Waits out the pause, then sends one byte: 3 bytes with a pause of 50 ms take
                // about 150 ms. If the server is released meanwhile, false ends the transfer
                // early.
                return state->released.wait_for(pause) != std::future_status::ready && sink.write(&body[offset], 1);
            };
            out.set_chunked_content_provider("text/plain", provide);
        } else if (reply.ContentType.empty()) {
            out.body = reply.Body;
        } else {
            out.set_content(reply.Body, reply.ContentType);
        }
    };
    _state->server->Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
    _state->server->set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known by the time the constructor returns.
    _state->port = _state->server->bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->server->listen_after_bind(); });
    // Waits until the server listens, so that a call made right after construction is served, and
    // `stop` meets a running server.
    while (!_state->server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // The release must come before the join: a stalled handler waits for it, and the server's
    // thread does not end while a handler is still running.
    _state->release.set_value();
    _state->server->stop();
    _state->thread.join();
}

int LoopbackServer::Port() const {
    return _state->port;
}

std::string LoopbackServer::Url() const {
    return fmt::format("{}://127.0.0.1:{}", _state->secure ? "https" : "http", Port());
}

std::vector<LoopbackServer::Call> LoopbackServer::Calls() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->calls;
}

// Runs frames on the calling thread until the task is done, with no time limit. It does not look
// at the task's result, so an error in it is left for the caller to find.
void LoopbackServer::Pump(const Engine::Task<>& task) {
    while (!task.IsDone()) {
        Engine::FrameLoop::RunFrame(0);
        std::this_thread::yield();
    }
}

} // namespace Kit
