#pragma once
// The computer opponent as the turn machine and the clock call it. Here it never throws, so its turns end by
// the clock; the computer opponent, or a scripted thrower, implements it.

namespace vq {

class MatchOpponent {
public:
    virtual ~MatchOpponent() = default;

    /// Plays one throw of the computer side botId.
    virtual void BotThrow(int botId) {}
    virtual void SendBotEmote() {}
    virtual void CheckBotEmote(bool isScorePriority) {}
    virtual void CheckBotSurrender() {}
    /// A player display sent an emote.
    virtual void OnEmoteSend(int emoteId, int playerId) {}
};

}  // namespace vq
