"""HTTP, WebSocket and TCP servers on loopback that share no code with the client. See LoopbackPeer.h."""

import asyncio
import os
import select
import ssl
import subprocess
import sys
from pathlib import Path
from urllib.parse import unquote

import websockets

FOLDER = Path(sys.argv[1])


async def serve_http(reader, writer):
    head = (await reader.readuntil(b"\r\n\r\n")).decode().split("\r\n")
    method, path, _ = head[0].split()
    headers = dict(line.lower().split(": ", 1) for line in head[1:] if line)
    name = unquote(path[1:])
    with open(FOLDER / "requests.log", "a") as log:
        print(name, file=log)

    file = FOLDER / name
    if name == "silence":
        await reader.read()
        return
    if method == "POST":
        status = "200 OK"
        body = headers["content-type"].encode() + b" " + await reader.readexactly(int(headers["content-length"]))
    else:
        status, body = ("200 OK", file.read_bytes()) if file.is_file() else ("404 Not Found", b"gone")
    writer.write(f"HTTP/1.1 {status}\r\nContent-Length: {len(body)}\r\n\r\n".encode())
    writer.write(body[: len(body) // 2] if Path(f"{file}.cut").exists() else body)
    await writer.drain()
    writer.close()


async def serve_websocket(socket):
    async for message in socket:
        if message == b"text":
            await socket.send("words")
        elif message == b"pieces":
            await socket.send([b"one ", b"whole"])
        elif message == b"close":
            await socket.close()
        elif message == b"vanish":
            socket.transport.abort()
        else:
            await socket.send(message)


async def serve_echo(reader, writer):
    while data := await reader.read(3):
        writer.write(data)
        await writer.drain()
    writer.close()


async def serve_silence(reader, writer):
    await reader.read()


def security():
    key, certificate = FOLDER / "key.pem", FOLDER / "certificate.pem"
    command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=localhost"
    names = ["-addext", "subjectAltName=DNS:localhost"]
    subprocess.run([*command.split(), *names, "-keyout", key, "-out", certificate], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


def wait_until_nobody_listens():
    output = select.poll()
    output.register(sys.stdout, select.POLLERR)
    output.poll()


async def main():
    address = {"host": "127.0.0.1", "port": 0}
    secure = security()
    servers = [
        await asyncio.start_server(serve_http, **address),
        await asyncio.start_server(serve_http, ssl=secure, **address),
        await websockets.serve(serve_websocket, max_size=None, **address),
        await websockets.serve(serve_websocket, ssl=secure, **address),
        await asyncio.start_server(serve_echo, **address),
        await asyncio.start_server(serve_silence, **address),
    ]
    print(*(list(server.sockets)[0].getsockname()[1] for server in servers), flush=True)
    # Clients that hang up are what the tests are about.
    sys.stderr = open(os.devnull, "w")
    await asyncio.to_thread(wait_until_nobody_listens)
    os._exit(0)


asyncio.run(main())
