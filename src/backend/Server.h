#pragma once

#include <memory>

#include "backend/Api.h"

namespace vexa::backend {

/// The backend on a socket. It serves from threads of its own, from its creation until its end.
class Server {
public:
    struct Options {
        /// Holds the database and, if the operator put one there, backend-rules.json. Empty: nothing is kept.
        std::string dataFolder;
        Api::Clock clock;
        std::string host = "127.0.0.1";
        /// 0 picks a free one.
        int port = 0;
    };

    /// Throws when the data folder, the rules or the address cannot be used.
    explicit Server(Options options);
    ~Server();

    std::string Url() const;
    /// Closes the socket, or opens it again at the same address.
    void SetListening(bool isListening);
    void RefuseNext(int code) { mApi.RefuseNext(code); }

private:
    class Listener;

    Options mOptions;
    Api mApi;
    std::unique_ptr<Listener> mListener;
};

} // namespace vexa::backend
