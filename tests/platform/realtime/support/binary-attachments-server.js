#!/usr/bin/env node
// A socket.io server that answers every "join" the way the relay does, and then sends the joiner what a
// hostile peer could get relayed: binary events whose attachments hold the bytes of protocol packets
// (a namespace disconnect "41" and a second join answer), followed by one plain "message".
// Takes the relay's command line; prints "listening on HOST:PORT" once it accepts connections.
"use strict";

const http = require("http");
const path = require("path");
const { Server } = require(path.join(__dirname, "../../../../tools/realtime-server/node_modules/socket.io"));

const args = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) args[process.argv[i]] = process.argv[i + 1];

const httpServer = http.createServer();
const io = new Server(httpServer, { path: "/socket.io/", transports: ["websocket"], serveClient: false });
io.on("connection", (socket) => {
  socket.on("join", (id) => {
    socket.emit("join", id);
    socket.emit("message", { matchId: id, name: "ready", id: 1, blob: Buffer.from("41") });
    socket.emit("message", Buffer.from(`42["join","${id}"]`));
    socket.emit("message", { matchId: id, name: "surrender" });
  });
});
httpServer.listen(Number(args["--port"] || 0), args["--host"] || "127.0.0.1", () => {
  const address = httpServer.address();
  process.stdout.write(`listening on ${address.address}:${address.port}\n`);
});
process.on("SIGTERM", () => process.exit(0));
