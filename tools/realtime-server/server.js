#!/usr/bin/env node
// Relay server for friend matches.
//
// A client connects with the query "token" (checked against the access token of this server), sends
// "join" with the match id once, and is answered "join". From then on every "message" it sends goes to
// the other member of that room only. A room holds two members; a socket is bound to the first room it
// joined and the room named inside a message is never used for routing. Match rooms live apart from the
// rooms socket.io names after socket ids, and messages holding binary data are dropped.
//
// Settings (command line first, then environment):
//   --host ADDR            VQ_REALTIME_HOST            default 127.0.0.1
//   --port N               VQ_REALTIME_PORT            default 3000 (0 picks a free port)
//   --token TEXT           VQ_REALTIME_TOKEN           default the game's built-in token
//   --ping-interval MS     VQ_REALTIME_PING_INTERVAL   default 25000
//   --ping-timeout MS      VQ_REALTIME_PING_TIMEOUT    default 20000
// Prints "listening on HOST:PORT" once it accepts connections.
"use strict";

const crypto = require("crypto");
const http = require("http");
const { Server } = require("socket.io");

const DEFAULT_TOKEN = "7c1b0e94-6d3f-4e82-b1c7-30fa9d42c5e8";
const ROOM_CAPACITY = 2;
const MAX_ROOM_ID_LENGTH = 128;
const MAX_PAYLOAD_BYTES = 64 * 1024;

function usage(message) {
  process.stderr.write(`realtime-server: ${message}\n`);
  process.stderr.write(
    "usage: server.js [--host ADDR] [--port N] [--token TEXT] [--ping-interval MS] [--ping-timeout MS]\n");
  process.exit(2);
}

function readSettings(argv, env) {
  const settings = {
    host: env.VQ_REALTIME_HOST || "127.0.0.1",
    port: env.VQ_REALTIME_PORT || "3000",
    token: env.VQ_REALTIME_TOKEN || DEFAULT_TOKEN,
    pingInterval: env.VQ_REALTIME_PING_INTERVAL || "25000",
    pingTimeout: env.VQ_REALTIME_PING_TIMEOUT || "20000",
  };
  const names = {
    "--host": "host", "--port": "port", "--token": "token",
    "--ping-interval": "pingInterval", "--ping-timeout": "pingTimeout",
  };
  for (let i = 2; i < argv.length; i += 2) {
    const key = names[argv[i]];
    if (!key) usage(`unknown option ${argv[i]}`);
    if (i + 1 >= argv.length) usage(`${argv[i]} needs a value`);
    settings[key] = argv[i + 1];
  }
  const whole = (name, text, min, max) => {
    if (!/^\d+$/.test(text)) usage(`${name} must be a whole number, got "${text}"`);
    const n = Number(text);
    if (n < min || n > max) usage(`${name} must lie in ${min}..${max}, got ${n}`);
    return n;
  };
  settings.port = whole("port", settings.port, 0, 65535);
  settings.pingInterval = whole("ping interval", settings.pingInterval, 10, 600000);
  settings.pingTimeout = whole("ping timeout", settings.pingTimeout, 10, 600000);
  if (settings.token.length === 0) usage("the token must not be empty");
  return settings;
}

/** Compares in time independent of where the texts differ. */
function tokenMatches(given, expected) {
  if (typeof given !== "string") return false;
  const a = crypto.createHash("sha256").update(given).digest();
  const b = crypto.createHash("sha256").update(expected).digest();
  return crypto.timingSafeEqual(a, b);
}

function isPlainObject(value) {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

/** Whether a received value holds binary data anywhere (walked without recursion: nesting is the sender's). */
function holdsBinary(value) {
  const pending = [value];
  while (pending.length > 0) {
    const v = pending.pop();
    if (v === null || typeof v !== "object") continue;
    if (Buffer.isBuffer(v) || ArrayBuffer.isView(v) || v instanceof ArrayBuffer) return true;
    for (const key of Object.keys(v)) pending.push(v[key]);
  }
  return false;
}

/** The server-side room of a match: apart from the rooms socket.io names after each socket's id. */
function matchRoom(id) {
  return `match:${id}`;
}

function start(settings) {
  const httpServer = http.createServer((req, res) => {
    res.writeHead(404);
    res.end();
  });
  const io = new Server(httpServer, {
    path: "/socket.io/",
    transports: ["websocket"],
    serveClient: false,
    pingInterval: settings.pingInterval,
    pingTimeout: settings.pingTimeout,
    maxHttpBufferSize: MAX_PAYLOAD_BYTES,
  });

  io.use((socket, next) => {
    if (tokenMatches(socket.handshake.query.token, settings.token)) return next();
    next(new Error("unauthorized"));
  });

  io.on("connection", (socket) => {
    let room = null;

    socket.on("join", (id) => {
      if (typeof id !== "string" || id.length === 0 || id.length > MAX_ROOM_ID_LENGTH) return;
      if (room !== null) {
        // Bound for the life of the socket: a repeated join of the same room is answered again,
        // any other room is refused.
        if (id === room) socket.emit("join", id);
        return;
      }
      const members = io.sockets.adapter.rooms.get(matchRoom(id));
      if (members && members.size >= ROOM_CAPACITY) {
        // Closing the transport makes the client retry later, when a member that went away has been
        // dropped by its ping time-out.
        socket.conn.close();
        return;
      }
      room = id;
      socket.join(matchRoom(id));
      socket.emit("join", id);
    });

    socket.on("message", (message) => {
      // The game sends plain JSON only; binary attachments are never passed on.
      if (room === null || !isPlainObject(message) || holdsBinary(message)) return;
      socket.to(matchRoom(room)).emit("message", message);
    });
  });

  httpServer.on("error", (err) => {
    process.stderr.write(`realtime-server: ${err.message}\n`);
    process.exit(1);
  });
  httpServer.listen(settings.port, settings.host, () => {
    const address = httpServer.address();
    process.stdout.write(`listening on ${address.address}:${address.port}\n`);
  });

  const stop = () => {
    io.close();
    httpServer.close(() => process.exit(0));
    setTimeout(() => process.exit(0), 1000).unref();
  };
  process.on("SIGTERM", stop);
  process.on("SIGINT", stop);
}

start(readSettings(process.argv, process.env));
