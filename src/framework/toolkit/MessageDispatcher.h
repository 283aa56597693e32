#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "framework/SubModule.h"

namespace vexa {

/// A message named by text. The dispatcher reuses it once it has been delivered, so a handler must not keep it.
struct Message {
    std::string type;
    std::any sender;
    std::string receiver; // empty for everybody
    std::any data;
    bool sent = false;  // delivered, and free for reuse
    float delay = 0;    // seconds still to wait
    int frameIndex = 0; // frames still to wait

    bool IsDue() const { return !sent && delay <= 0 && frameIndex <= 0; }
    /// Lets go of everything but the type.
    void Release() { *this = {.type = std::move(type), .sent = true}; }
};

using MessageHandler = Delegate<void(const Message&)>;

/// Delivers messages by type and receiver name, at once or after a delay. It serves tools and experiments: the game
/// itself talks through Subject, and does not register this module.
class MessageDispatcher : public SubModule<MessageDispatcher> {
public:
    bool Init() override { return mInited = true; }
    bool IsInited() const override { return mInited; }
    /// Counts the waiting messages down, and delivers those that are due.
    void Update() override;

    /// A handler is kept once for each type and receiver.
    void RegisterListener(const std::string& type, const std::string& receiver, MessageHandler handler);
    void RegisterListener(const std::string& type, MessageHandler handler) {
        RegisterListener(type, "", std::move(handler));
    }
    void UnRegisterListener(const std::string& type, const std::string& receiver, const MessageHandler& handler);
    void UnRegisterListener(const std::string& type, const MessageHandler& handler) {
        UnRegisterListener(type, "", handler);
    }

    void SendMessage(Message message);
    void SendMessage(std::string type, std::any data = {});
    void SendMessage(std::string type, std::any data, float delay, std::any sender = {}, std::string receiver = {});
    void SendMessage(std::string type, std::any data, int frameDelay, std::any sender = {}, std::string receiver = {});

private:
    friend class Singleton<MessageDispatcher>;
    MessageDispatcher() = default;

    using Receivers = std::map<std::string, std::vector<MessageHandler>>;

    Message& GetReleasedMessage();
    void DeliverIfDue(Message& message);

    std::map<std::string, Receivers> mListeners; // by type
    std::deque<Message> mMessages;               // a deque, as a handler may send more while it holds one
    bool mInited = false;
};

} // namespace vexa
