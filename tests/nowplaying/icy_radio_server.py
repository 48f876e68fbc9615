#!/usr/bin/env python3
"""A tiny internet radio on loopback for the now-playing tests.

    icy_radio_server.py PORT_FILE STREAM.mp3 SECONDS_PER_TITLE "Artist - Title" ...

Serves STREAM.mp3 (constant bit rate) once to each client at the pace it plays, with ICY metadata
(StreamTitle='...';) every METAINT bytes when the client asks for it (Icy-MetaData: 1): each title
from the moment its part of the stream is sent, and again in every block after, as radio servers do.
Listens on 127.0.0.1 on a free port, which it writes to PORT_FILE once it listens. Ends after the
first client is served.
"""
import os
import socket
import sys
import time

METAINT = 8192


def metadata_block(title):
    text = ("StreamTitle='%s';" % title).encode("utf-8")
    blocks = (len(text) + 15) // 16
    return bytes([blocks]) + text + b"\0" * (blocks * 16 - len(text))


def main():
    port_file, stream_path, seconds_per_title = sys.argv[1], sys.argv[2], float(sys.argv[3])
    titles = sys.argv[4:]
    with open(stream_path, "rb") as f:
        data = f.read()
    # Constant bit rate: the byte rate from the first frame header (MPEG-1 layer III).
    rates = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320]
    start = data.find(b"\xff\xfb")
    byte_rate = rates[data[start + 2] >> 4] * 1000 // 8
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.getsockname()[1]))
    os.rename(port_file + ".tmp", port_file)
    server.settimeout(30)
    client, _ = server.accept()
    request = b""
    while b"\r\n\r\n" not in request and len(request) < 65536:
        chunk = client.recv(4096)
        if not chunk:
            return
        request += chunk
    with_metadata = b"icy-metadata: 1" in request.lower()
    head = "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-name: Loopback Radio\r\n"
    if with_metadata:
        head += "icy-metaint: %d\r\n" % METAINT
    client.sendall((head + "\r\n").encode())
    begun = time.monotonic()
    sent = 0
    try:
        while sent < len(data):
            # Half a second ahead of real time, as a server's burst would be.
            due = (time.monotonic() - begun + 0.5) * byte_rate
            if sent >= due:
                time.sleep(0.02)
                continue
            n = min(len(data) - sent, METAINT - sent % METAINT if with_metadata else 4096)
            client.sendall(data[sent:sent + n])
            sent += n
            if with_metadata and sent % METAINT == 0:
                index = min(len(titles) - 1, int(sent / byte_rate / seconds_per_title))
                client.sendall(metadata_block(titles[index]))
    except OSError:
        pass
    client.close()


if __name__ == "__main__":
    main()
