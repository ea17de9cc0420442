/*
 * Fills the device's queue of pending notifications at start-up from two parallel text tables.
 * OnStart first prepares the store (permission, channel, cancellation) and then calls Schedule
 * three times with times counted from one clock reading. Schedule draws a single row number and
 * takes both title and text from it, so the tables must stay aligned.
 */
#include "services/notifications/NotificationService.h"

#include "engine/core/Random.h"

namespace vq {

// Row i belongs with row i of notificationTexts, so add, move or remove the two together. The size
// is part of the type: an initializer with fewer than 40 strings still compiles and leaves empty
// titles at the end.
const std::array<std::string, 40> NotificationService::notificationTitles = {
    "🕹 You Have A Match",
    "FREE COINS! 🤑",
    "🥇 Up For A Challenge?",
    "You’re Doing Great! 👍",
    "✉️ You Got (1) Message",
    "(1) New Message 📩",
    "Match Request 🕹",
    "New Challenge 🥇",
    "Do You Like Free Money? 🎁",
    "(1) Message Waiting ✉️",
    "Congratulations! 🤩",
    "⚠️ Your Piggy Is Full",
    "Kate sent you (1) Rematch",
    "Kate sent you (1) Message 📩",
    "❌FREE COINS AVAILABLE ❌",
    "📩 (1) Missed Match: Volquarin",
    "Hi. Let's rematch?😜",
    "Your coins are ready 🪙",
    "📩 (1) New Message: Match Request",
    "Anna 😍",
    "Kate: Come On! Let’s Play 😍",
    "Volquarin",
    "🔴 Daily Bonus 🔵",
    "I Choose You: Starvy! 🐷",
    "Come Back Please 😭",
    "Anna: Let’s Rematch? 💪",
    "Anna: Want to Play Again? ❤️",
    "Let’s Win The League 🏆",
    "Kate: Invited You To A Match! 💌",
    "Hi. Let's play?😜",
    "Game On?⚡",
    "Time For A Volquarin Break",
    "🆓 FREE COINS 👇",
    "Free Coins 🍒",
    "🙆 Can We Rematch?",
    "💬 5 Messages Waiting",
    "💬 3 Unread Messages",
    "👉 Up For A Challenge?",
    "🎉 You Won!",
    "📩 (1) New Message",
};

// Kept in the order of notificationTitles. Schedule bounds its draw by the size of the titles and
// indexes this table with the same number, so it must not be shorter.
const std::array<std::string, 40> NotificationService::notificationTexts = {
    "A Player has challenged you to a match!",
    "Come get your FREE COINS!",
    "Can you hit 100 hole easily?",
    "New Challenge is waiting for you!",
    "You Received A Match Request",
    "I am going to beat you at Volquarin",
    "You Have 1 Match Request Pending",
    "Your Friend Has Challenged You",
    "FREE COINS! Claim Them Now!",
    "You Got 1 Match Request",
    "🍀 Your piggy bank is FULL!",
    "Collect Your Coins",
    "You can’t beat me 😈",
    "Let’s rematch again on Volquarin",
    "⚠️ Get Them Before It’s Too Late ⚠️",
    "Why don't you rematch me?",
    "Let’s have some fun😘",
    "Click and Play it NOW!🕹",
    "You have (1) Pending Match Request",
    "💬 Sent you a Rematch Request",
    "Kate: Sent you (5) Match Requests",
    "🎁Daily Bonus 🎁 is waiting for you!",
    "🪙 Collect Your Coins 🪙",
    "Can you beat him with the Owly 🦉?",
    "Your Shooting Skills Are Too Good",
    "I can beat you again 😛",
    "You can’t beat me haha! 😛",
    "Play Now To Get More Trophies",
    "Blue Holes 🔵 Or Red Holes?🔴",
    "Help me have fun😘",
    "Anna Invited You To A Match ⚡",
    "Do You Have The Skills? ⚡",
    "Come And Collect Them!",
    "Collect Now",
    "💬 (1) Message From Kate: Let’s Play",
    "Your Opponents Are Waiting For You",
    "You Have Pending Matches On Volquarin",
    "How Many 💯 Holes Can You Hit?",
    "Your Free Coins Are Waiting",
    "Kate: Let’s rematch now, I will win!",
};

void NotificationService::OnStart() {
    auto store = platform::LocalNotifications::Current();
    // The outcome of the request is not checked here, so the channel and the reminders are set up
    // either way.
    if (!store->HasPermission(NotificationPermission)) store->RequestPermission(NotificationPermission);
    // Comes before the Schedule calls, which send under the same channelId; from Android 8 on, a
    // notification without a registered channel is not shown.
    store->RegisterNotificationChannel(
        platform::NotificationChannel{channelId, "Notifications Channel", "Remind notifications", 3});
    // Must precede the Schedule calls, or it would wipe the new reminders too. Without it each
    // start would add three more to those still pending.
    store->CancelAllNotifications();

    // Read once so that the three times share one origin: a start at 10:00 gives a first reminder
    // between 13:00 and 18:00 and the others at 10:00 on the next two days.
    const platform::DateTime now = platform::DateTime::Now();
    Schedule(*store, now.AddHours(engine::Random::Range(3, 9)));  // 3 to 8 hours ahead
    Schedule(*store, now.AddDays(1));
    Schedule(*store, now.AddDays(2));
}

void NotificationService::Schedule(platform::LocalNotifications& store, platform::DateTime fireTime) {
    // The upper bound is exclusive, so rows run from 0 to 39. Each call draws anew, so two
    // reminders may show the same row.
    const int row = engine::Random::Range(0, static_cast<int>(notificationTitles.size()));
    store.SendNotification(
        platform::LocalNotification{notificationTitles[row], notificationTexts[row], SmallIcon, fireTime}, channelId);
}

}  // namespace vq
