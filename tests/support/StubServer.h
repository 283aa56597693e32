#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexa {

/// A web server on a loopback port that notes what it is asked, and gives every request the same answer.
class StubServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;
        /// Unpacked; of a multipart form, "field:file name=content;" for each part.
        std::string body;
    };

    StubServer();
    ~StubServer();

    std::string Url() const;
    /// With status 200, a range is served when one is asked for.
    void AnswerWith(int status, std::string body);
    /// Each answer waits this long first, or until the server ends.
    void HoldAnswers(std::chrono::milliseconds delay);
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace vexa
