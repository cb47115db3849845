#pragma once
// A small web server on 127.0.0.1 inside the test process, driven by the main loop: it counts every
// connection, records every request and answers from a table of pages. It keeps connections alive
// as a real server does, so a client that reuses a connection is seen doing so. It speaks no TLS:
// a TLS connection is counted and closed.
#include <giomm/inetaddress.h>
#include <giomm/inetsocketaddress.h>
#include <giomm/cancellable.h>
#include <giomm/socketservice.h>
#include <glibmm/bytes.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace test {

class RecordingServer {
public:
    // Listens on this port of 127.0.0.1, or on a free one; throws Glib::Error when the port is taken.
    explicit RecordingServer(int port = 0) : state_(std::make_shared<State>())
    {
        service_ = Gio::SocketService::create();
        Glib::RefPtr<Gio::SocketAddress> effective;
        service_->add_address(
            Gio::InetSocketAddress::create(Gio::InetAddress::create_loopback(Gio::SocketFamily::IPV4), port),
            Gio::Socket::Type::STREAM, Gio::Socket::Protocol::TCP, effective);
        port_ = std::dynamic_pointer_cast<Gio::InetSocketAddress>(effective)->get_port();
        service_->signal_incoming().connect(
            [state = state_](const Glib::RefPtr<Gio::SocketConnection>& connection, const Glib::RefPtr<Glib::Object>&) {
                ++state->connections;
                auto c = std::make_shared<Connection>();
                c->socket = connection;
                state->open.insert(c);
                ReadMore(state, c);
                return true;
            },
            false);
        service_->start();
    }
    ~RecordingServer()
    {
        service_->stop();
        service_->close();
        state_->cancel->cancel();
        for (const auto& c : state_->open)
            c->socket->close();
        state_->open.clear();
    }
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port><path>", or with another scheme.
    std::string Url(const std::string& path, const std::string& scheme = "http") const
    {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Answers GET <path> (the query aside) with this body; nothing is cached by the client.
    void Serve(const std::string& path, const std::string& body, const std::string& type = "text/html; charset=utf-8",
               const std::string& headers = "")
    {
        state_->pages[path] = {type, body, headers};
    }
    // Requests for this path are taken and never answered.
    void Hold(const std::string& path) { state_->held.insert(path); }

    int Connections() const { return state_->connections; }
    // Every request line's method and target, in order: "GET /page?n=1".
    const std::vector<std::string>& Requests() const { return state_->requests; }
    int CountOf(const std::string& path) const
    {
        int n = 0;
        for (const auto& r : state_->requests)
            if (PathOf(r.substr(r.find(' ') + 1)) == path)
                ++n;
        return n;
    }

private:
    struct Page {
        std::string type, body;
        std::string headers;  // more header lines, each ending in CRLF
    };
    struct Connection {
        Glib::RefPtr<Gio::SocketConnection> socket;
        std::string buffer;
    };
    struct State {
        int connections = 0;
        std::vector<std::string> requests;
        std::map<std::string, Page> pages;
        std::set<std::string> held;
        std::set<std::shared_ptr<Connection>> open;
        Glib::RefPtr<Gio::Cancellable> cancel = Gio::Cancellable::create();
    };

    static std::string PathOf(const std::string& target) { return target.substr(0, target.find('?')); }

    static void Drop(const std::shared_ptr<State>& state, const std::shared_ptr<Connection>& c)
    {
        try {
            c->socket->close();
        } catch (const Glib::Error&) {
        }
        state->open.erase(c);
    }

    static void ReadMore(std::shared_ptr<State> state, std::shared_ptr<Connection> c)
    {
        auto in = c->socket->get_input_stream();
        in->read_bytes_async(
            4096,
            [state, c, in](Glib::RefPtr<Gio::AsyncResult>& result) {
                Glib::RefPtr<Glib::Bytes> bytes;
                try {
                    bytes = in->read_bytes_finish(result);
                } catch (const Glib::Error&) {
                    if (!state->cancel->is_cancelled())
                        Drop(state, c);
                    return;
                }
                gsize size = 0;
                const auto* data = bytes ? static_cast<const char*>(bytes->get_data(size)) : nullptr;
                if (!data || size == 0) {
                    Drop(state, c);
                    return;
                }
                c->buffer.append(data, size);
                if (c->buffer[0] < 'A' || c->buffer[0] > 'Z') {  // not HTTP (a TLS hello): refuse at once
                    Drop(state, c);
                    return;
                }
                for (auto end = c->buffer.find("\r\n\r\n"); end != std::string::npos; end = c->buffer.find("\r\n\r\n")) {
                    const std::string head = c->buffer.substr(0, end);
                    c->buffer.erase(0, end + 4);
                    const auto line = head.substr(0, head.find("\r\n"));
                    const auto sp1 = line.find(' ');
                    const auto sp2 = line.find(' ', sp1 + 1);
                    if (sp1 == std::string::npos || sp2 == std::string::npos) {
                        Drop(state, c);
                        return;
                    }
                    const std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
                    state->requests.push_back(line.substr(0, sp1) + " " + target);
                    if (state->held.count(PathOf(target)))
                        return;  // keep the connection open, unanswered
                    std::string status = "200 OK", type = "text/plain", body = "not found", headers;
                    if (auto it = state->pages.find(PathOf(target)); it != state->pages.end()) {
                        type = it->second.type;
                        body = it->second.body;
                        headers = it->second.headers;
                    } else {
                        status = "404 Not Found";
                    }
                    const std::string response = "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
                                                 "\r\nContent-Length: " + std::to_string(body.size()) +
                                                 "\r\nCache-Control: no-store\r\nConnection: keep-alive\r\n" + headers + "\r\n" + body;
                    try {
                        gsize written = 0;
                        c->socket->get_output_stream()->write_all(response, written);
                    } catch (const Glib::Error&) {
                        Drop(state, c);
                        return;
                    }
                }
                ReadMore(state, c);
            },
            state->cancel);
    }

    std::shared_ptr<State> state_;
    Glib::RefPtr<Gio::SocketService> service_;
    int port_ = 0;
};

} // namespace test
