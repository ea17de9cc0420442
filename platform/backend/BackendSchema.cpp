/*
 * Builds the SQL script that creates the backend's tables and indexes, as one string. The text is
 * fixed except for one spot at the end of the tickets table, where the caller's column declaration
 * is put in before the closing bracket. Each statement says IF NOT EXISTS, so running the script
 * on a database that has the tables keeps their rows, and does not alter their columns either.
 */
#include "platform/backend/BackendSchema.h"

namespace platform {

std::string BackendSchema(std::string_view ticketOrder) {
    std::string schema = R"sql(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(
    player_id TEXT PRIMARY KEY,
    device_id TEXT UNIQUE,
    custom_id TEXT UNIQUE,
    display_name TEXT,
    name_key TEXT UNIQUE,
    avatar_url TEXT NOT NULL DEFAULT '',
    country TEXT NOT NULL DEFAULT '',
    created BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions(
    ticket TEXT PRIMARY KEY,
    entity_token TEXT NOT NULL UNIQUE,
    player_id TEXT NOT NULL,
    created BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS user_data(
    player_id TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    public BIGINT NOT NULL,
    PRIMARY KEY(player_id, key));
CREATE TABLE IF NOT EXISTS statistics(
    name TEXT PRIMARY KEY,
    version BIGINT NOT NULL,
    period BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS stat_values(
    name TEXT NOT NULL,
    version BIGINT NOT NULL,
    player_id TEXT NOT NULL,
    value BIGINT NOT NULL,
    rank_key BIGINT NOT NULL,
    seq BIGINT NOT NULL,
    PRIMARY KEY(name, version, player_id));
CREATE INDEX IF NOT EXISTS stat_rank ON stat_values(name, version, rank_key, seq);
CREATE TABLE IF NOT EXISTS title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tickets(
    ticket_id TEXT PRIMARY KEY,
    queue TEXT NOT NULL,
    entity_id TEXT NOT NULL,
    attributes TEXT NOT NULL,
    match_key TEXT NOT NULL,
    distinct_key TEXT,
    created BIGINT NOT NULL,
    give_up_at BIGINT NOT NULL,
    status TEXT NOT NULL,
    match_id TEXT NOT NULL DEFAULT '')sql";
    // The text above stops after match_id without a comma, so the comma comes with the extra
    // column; an empty argument adds neither.
    if (!ticketOrder.empty()) schema += ",\n    " + std::string(ticketOrder);
    // Starts with the bracket that closes the tickets table, so it must follow in both cases.
    schema += R"sql();
CREATE INDEX IF NOT EXISTS tickets_waiting ON tickets(queue, status, match_key);
CREATE INDEX IF NOT EXISTS tickets_entity ON tickets(entity_id, queue, status);
CREATE TABLE IF NOT EXISTS matches(match_id TEXT PRIMARY KEY, queue TEXT NOT NULL, created BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS match_members(
    match_id TEXT NOT NULL,
    ordinal BIGINT NOT NULL,
    entity_id TEXT NOT NULL,
    entity_type TEXT NOT NULL,
    attributes TEXT NOT NULL,
    PRIMARY KEY(match_id, ordinal));
)sql";
    return schema;
}

}  // namespace platform
