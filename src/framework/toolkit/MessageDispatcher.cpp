/*
 * Keeps messages in reusable slots and hands each one to the handlers of its type once both of its
 * waits have run out. Sending tries to deliver at once; a message that is not yet due stays in its
 * slot until Update has counted it down. Listeners are looked up by type first and then by
 * receiver name.
 */
#include "framework/toolkit/MessageDispatcher.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace vexa {

void MessageDispatcher::Update() {
    // The count is fixed beforehand, so slots appended by handlers during this pass wait for the
    // next Update. A message put into a reused slot further along is still counted down in this
    // one.
    for (std::size_t i = 0, count = mMessages.size(); i < count; ++i) {
        Message& message = mMessages[i];
        message.delay = std::max(message.delay - Time::Delta(), 0.f);
        // Stops at zero: a frameIndex of 2 becomes 1 and then 0, so the message goes out on the
        // second Update.
        message.frameIndex = std::max(message.frameIndex, 1) - 1;
        DeliverIfDue(message);
    }
}

void MessageDispatcher::RegisterListener(const std::string& type, const std::string& receiver, MessageHandler handler) {
    if (type.empty())
        return;
    std::vector<MessageHandler>& handlers = mListeners[type][receiver];
    if (std::ranges::find(handlers, handler) == handlers.end())
        handlers.push_back(std::move(handler));
}

void MessageDispatcher::UnRegisterListener(const std::string& type, const std::string& receiver,
                                           const MessageHandler& handler) {
    const auto listeners = mListeners.find(type);
    if (listeners == mListeners.end())
        return;
    // Looking up an unknown receiver adds an empty entry, which the check below removes again.
    std::vector<MessageHandler>& handlers = listeners->second[receiver];
    std::erase(handlers, handler);
    if (handlers.empty())
        listeners->second.erase(receiver);
}

void MessageDispatcher::SendMessage(Message message) {
    // A newly built message has sent false, so the assignment marks the slot as taken before any
    // handler runs.
    DeliverIfDue(GetReleasedMessage() = std::move(message));
}

void MessageDispatcher::SendMessage(std::string type, std::any data) {
    // The literal 0 is an int and so picks the overload that counts frames; zero frames means
    // delivery within this call.
    SendMessage(std::move(type), std::move(data), 0);
}

void MessageDispatcher::SendMessage(std::string type, std::any data, float delay, std::any sender,
                                    std::string receiver) {
    SendMessage({.type = std::move(type),
                 .sender = std::move(sender),
                 .receiver = std::move(receiver),
                 .data = std::move(data),
                 .delay = delay});
}

void MessageDispatcher::SendMessage(std::string type, std::any data, int frameDelay, std::any sender,
                                    std::string receiver) {
    SendMessage({.type = std::move(type),
                 .sender = std::move(sender),
                 .receiver = std::move(receiver),
                 .data = std::move(data),
                 .frameIndex = frameDelay});
}

Message& MessageDispatcher::GetReleasedMessage() {
    // The queue grows only when no slot is free, and it is not shortened afterwards.
    const auto released = std::ranges::find_if(mMessages, &Message::sent);
    return released == mMessages.end() ? mMessages.emplace_back() : *released;
}

void MessageDispatcher::DeliverIfDue(Message& message) {
    if (!message.IsDue())
        return;
    // A message without a receiver reaches the handlers of all receivers, in order of name. One
    // with a receiver reaches that name alone, so handlers registered under the empty name do not
    // hear it.
    if (const auto listeners = mListeners.find(message.type); listeners != mListeners.end())
        for (const auto& [receiver, handlers] : Receivers(listeners->second))
            if (message.receiver.empty() || message.receiver == receiver)
                for (const MessageHandler& handler : handlers)
                    Guard([&] { handler(message); });
    // Released only after the last handler, so that a message sent from inside a handler cannot
    // overwrite the one being delivered.
    message.Release();
}

} // namespace vexa
