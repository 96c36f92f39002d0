// A small HTTP server on 127.0.0.1 for tests: records every request and answers each with
// 200 (optionally after a delay). Runs on its own thread; the game side stays single-threaded.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qmtest {

// Serves one connection at a time on a background thread: Serve() accepts, reads one request,
// stores it, waits out the delay, replies and closes. The constructor has the port ready before
// the thread starts, so url() can be used at once. The request list is shared with the test's
// thread under mu_.
class LocalHttpServer {
 public:
  struct Request {
    std::string method, path, headers, body;
  };

  explicit LocalHttpServer(int delayMs = 0) : delayMs_(delayMs) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so tests running side by side don't collide;
    // getsockname reads the choice back.
    a.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 16);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    // Set before the shutdown that ends a blocked accept, so the loop finishes; join then also
    // waits for a request still being answered, its delay included.
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }

  int port() const { return port_; }
  std::string url(const std::string& path = "/event/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Returns a copy, so the caller can walk it while the server thread appends.
  std::vector<Request> requests() {
    std::lock_guard<std::mutex> l(mu_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stop_) {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string data;
      char buf[4096];
      // npos means the headers are still incomplete. Afterwards it is the request's full size: a
      // blank line at offset 100 and a 20-byte body give 100 + 4 + 20 = 124.
      size_t need = std::string::npos;
      while (true) {
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
        size_t end = data.find("\r\n\r\n");
        if (end != std::string::npos && need == std::string::npos) {
          size_t cl = data.find("Content-Length: ");
          size_t len = cl == std::string::npos ? 0 : std::stoul(data.substr(cl + 16));
          need = end + 4 + len;
        }
        if (need != std::string::npos && data.size() >= need) break;
      }
      Request r;
      size_t end = data.find("\r\n\r\n");
      std::string head = data.substr(0, end);
      r.method = head.substr(0, head.find(' '));
      // The text between the first two spaces: "POST /event/ HTTP/1.1" has them at 4 and 12, so 7
      // characters from 5.
      r.path = head.substr(head.find(' ') + 1, head.find(' ', head.find(' ') + 1) - head.find(' ') - 1);
      r.headers = head;
      r.body = end == std::string::npos ? "" : data.substr(end + 4);
      {
        // Stored before the delay and reply, so a test can see a request whose client is still
        // waiting.
        std::lock_guard<std::mutex> l(mu_);
        requests_.push_back(r);
      }
      if (delayMs_) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
      const char* reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
      // MSG_NOSIGNAL turns a client that already hung up into an error return instead of a SIGPIPE
      // that would end the test process.
      send(c, reply, strlen(reply), MSG_NOSIGNAL);
      close(c);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  int delayMs_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mu_;
  std::vector<Request> requests_;
};

}  // namespace qmtest
