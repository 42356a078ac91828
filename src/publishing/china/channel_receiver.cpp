/*
 * Turns a JSON message from the channel into a call of one of ChannelClient's callbacks. The work
 * has two stages: ReadMessage and ReadResult parse the whole text and return an effect, and only
 * then does recieveMessageFromAndroid run it. A malformed message therefore fails before a
 * callback has run or any state has changed. Login success is the one result that passes through
 * AcceptLogin, because it also changes IsLogin.
 */
#include "publishing/china/channel_receiver.h"

#include <mutex>

#include "engine/reflect/json.h"
#include "publishing/china/channel_client.h"

namespace vantric {
namespace {

using engine::Value;

constexpr size_t LongestLoggedCause = 200;

/// A string as it is, anything else as its JSON.
std::string ReadText(const Value& value) {
    if (value.IsText()) return value.AsText();
    const std::string json = engine::ToJson(value);
    // 1.0 prints as "1", and must not pass for that code.
    const bool hasLostItsPoint = value.GetKind() == Value::Kind::Double && engine::TryParseInt64(json);
    // The double 1.0 becomes "1.0", while 2.5 fails the integer parse and stays "2.5". An integer
    // 1 is not a double and stays "1".
    return hasLostItsPoint ? json + ".0" : json;
}

bool ReadBool(std::string_view text) {
    const auto spells = [&](std::string_view word) {
        // Only the message's side is lowered, so `word` must be in lower case already. Taking the
        // character as unsigned keeps tolower defined for bytes above 127.
        return std::ranges::equal(engine::Trim(text), word, {}, [](unsigned char c) { return std::tolower(c); });
    };
    if (!spells("true") && !spells("false")) throw engine::DataError("expected true or false");
    return spells("true");
}

auto ReadPayment(const std::string& text) {
    const Value record = engine::ParseJson(text);
    // The arguments are parsed and bound here, so a bad number throws while the message is still
    // being read. Through ReadText, payResult may be the number 1 or the text "1".
    return std::bind_front(ChannelClient::Instance().OnPayResult, engine::ParseInt(ReadText(record.At("payResult"))),
                           ReadText(record.At("productId")), ReadText(record.At("orderId")));
}

auto ReadRedemption(const std::string& text) {
    const Value record = engine::ParseJson(text);
    const Value& count = record.At("propNumber");
    // Stricter than payResult: a quoted "5" is refused here.
    if (count.GetKind() != Value::Kind::Integer) count.ThrowExpected("an integer");
    return std::bind_front(ChannelClient::Instance().OnRedeemResult, count.AsInt(), ReadText(record.At("propType")),
                           ReadText(record.At("msg")));
}

auto ReadWordCheck(const std::string& text) {
    const std::vector<std::string> parts = engine::Split(text, '_');
    // "true_False" gives true and false; "true" alone has one part and is refused.
    if (parts.size() != 2) throw engine::DataError("expected two booleans");
    return std::bind_front(ChannelClient::Instance().OnBlockedWordsResult, ReadBool(parts[0]), ReadBool(parts[1]));
}

/// Writes the line in Chinese, then in English, then calls back.
auto AfterLogging(const char* chinese, const char* english, engine::Listener<> callback) {
    // The lambda holds its own copy of the callback. It copies the two texts only as pointers, so
    // they must outlive it, as string literals do.
    return [=] {
        engine::Log::Info(chinese);
        engine::Log::Info(english);
        callback();
    };
}

}  // namespace

ENGINE_DESCRIBE(ChannelReceiver, IsLogin, IsShowLogin, Instance, recieveMessageFromAndroid)

engine::Ref<ChannelReceiver> ChannelReceiver::Instance() {
    // Two receivers would split the login state between them.
    static std::mutex creation;
    const std::scoped_lock lock(creation);
    // A Ref whose component is gone tests false, so the search below runs again after the receiver
    // has been destroyed.
    if (_instance) return _instance;
    engine::Ref<engine::SceneObject> object = engine::FindNamed(ChannelReceiverName);
    if (!object) {
        object = engine::SceneObject::Create(ChannelReceiverName);
        // Only an object made here is kept across loads; one that the scene supplied is left as it
        // was.
        object->KeepAcrossLoads();
    }
    _instance = object->GetComponent<ChannelReceiver>();
    if (!_instance) _instance = object->AddComponent<ChannelReceiver>();
    return _instance;
}

void ChannelReceiver::recieveMessageFromAndroid(const std::string& message) {
    Effect effect;
    try {
        effect = ReadMessage(message);
    } catch (const engine::Error& error) {
        const std::string cause = engine::Shown(error.what(), LongestLoggedCause);
        engine::Log::Error(engine::Format("渠道消息无法读取，已丢弃：{0}", cause), this);
        engine::Log::Error(engine::Format("A message from the channel was dropped: {0}", cause), this);
    }
    // Runs outside the try, so an error thrown by a callback is not reported as an unreadable
    // message.
    if (effect) effect();
}

ChannelReceiver::Effect ChannelReceiver::ReadMessage(const std::string& message) {
    const Value record = engine::ParseJson(message);
    const int type = engine::ParseInt(ReadText(record.At("type")));
    // The cast accepts any integer, and ReadResult's default case takes the numbers that have no
    // enumerator.
    return ReadResult(static_cast<FromAndroid>(type), ReadText(record.At("msg")));
}

ChannelReceiver::Effect ChannelReceiver::ReadResult(FromAndroid type, const std::string& text) {
    const ChannelClient& client = ChannelClient::Instance();
    switch (type) {
        case FromAndroid::InitSDKSuccessful:
            return AfterLogging("渠道：初始化成功", "Channel: started", client.OnInitSDKSuccessful);
        case FromAndroid::InitSDKFail:
            return AfterLogging("渠道：初始化失败", "Channel: could not start", client.OnInitSDKFail);
        case FromAndroid::LoginSuccess:
            // Goes through AcceptLogin and not straight to the client's callback, since IsLogin
            // must change as well.
            return AfterLogging("渠道：登录成功", "Channel: logged in", {this, &ThisClass::AcceptLogin});
        case FromAndroid::LoginFail:
            return AfterLogging("渠道：登录失败", "Channel: could not log in", client.OnLoginFail);
        case FromAndroid::PayResult: return ReadPayment(text);
        case FromAndroid::onRedeemResult: return ReadRedemption(text);
        case FromAndroid::onResult: return std::bind_front(client.OnRewardVideo, text);
        case FromAndroid::onResourceResult: return std::bind_front(client.OnResourceResult, text);
        case FromAndroid::LogOut: return client.OnLoginOut;
        case FromAndroid::onSwitchAccount: return client.OnSwitchAccount;
        case FromAndroid::GameArchive: return std::bind_front(client.OnGameArchiveResult, text);
        case FromAndroid::OnSelectResult: return ReadWordCheck(text);
        // Exit, or an unlisted number such as 11, gives an empty effect, so the message is ignored
        // without a log line.
        default: return {};
    }
}

void ChannelReceiver::AcceptLogin() {
    // A copy, so that a callback which installs another in its place does not replace the one that
    // is running.
    const engine::Listener<> callback = ChannelClient::Instance().OnLoginSuccess;
    // With no callback installed, the login is not recorded and IsLogin keeps its value.
    if (!callback) return;
    callback();
    IsLogin = true;
}

}  // namespace vantric
