#!/usr/bin/python3
"""Loopback SMTP server for the e-mail tests: keeps every message it receives as files of one folder.

Usage: SmtpServer.py FOLDER [--reject-rcpt ADDRESS]... [--reject-reply REPLY] [--auth USER:PASSWORD]
                       [--stall-at COMMAND]... [--max-seconds N]

Listens on a free port of 127.0.0.1 and writes that port to FOLDER/port once it accepts connections.
Message N (counted from 1) is kept as N.from (envelope sender), N.rcpt (accepted recipients, one a
line) and N.data (the data as received, dot-stuffing undone); N.done appears last, once the other three
are complete, so a reader never sees half a message. A recipient named by --reject-rcpt is refused with
550, or with the whole reply line --reject-reply gives. With --auth the server offers AUTH PLAIN and LOGIN (without TLS, on loopback only) and takes that
one account; it does not require authentication. A COMMAND named by --stall-at (MAIL, DATA for the
end of the data, QUIT) is never answered. The server stops on SIGTERM, and by itself after --max-seconds so that a crashed test leaves
nothing running.
"""
import argparse
import asyncio
import os
import signal

from aiosmtpd.smtp import SMTP, AuthResult


def write_file(path, data):
    temp = path + '.tmp'
    with open(temp, 'wb') as f:
        f.write(data)
    os.replace(temp, path)


def text_bytes(text):
    return text.encode('utf-8', 'surrogateescape')


class Handler:
    def __init__(self, folder, rejected, reject_reply, stalls):
        self.folder = folder
        self.rejected = {a.lower() for a in rejected}
        self.reject_reply = reject_reply
        self.stalls = set(stalls)
        self.count = 0

    async def stall(self, command):
        if command in self.stalls:
            await asyncio.sleep(3600)

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        await self.stall('MAIL')
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return '250 OK'

    async def handle_QUIT(self, server, session, envelope):
        await self.stall('QUIT')
        return '221 Bye'

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.rejected:
            return self.reject_reply or '550 5.1.1 <%s>: Recipient address rejected' % address
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        await self.stall('DATA')
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        write_file(base + '.from', text_bytes(envelope.mail_from or ''))
        write_file(base + '.rcpt', b''.join(text_bytes(r) + b'\n' for r in envelope.rcpt_tos))
        write_file(base + '.data', envelope.original_content or b'')
        write_file(base + '.done', b'')
        return '250 OK message accepted'


def authenticator_for(account):
    user, _, password = account.partition(':')

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login == user.encode() and auth_data.password == password.encode()
        return AuthResult(success=ok, handled=False)
    return authenticate


async def serve(args):
    loop = asyncio.get_running_loop()
    handler = Handler(args.folder, args.reject_rcpt, args.reject_reply, args.stall_at)
    options = {'hostname': 'quorvel-test', 'decode_data': False}
    if args.auth:
        options.update(authenticator=authenticator_for(args.auth), auth_require_tls=False)
    server = await loop.create_server(lambda: SMTP(handler, **options), '127.0.0.1', 0)
    port = server.sockets[0].getsockname()[1]
    write_file(os.path.join(args.folder, 'port'), str(port).encode())
    stop = asyncio.Event()
    loop.add_signal_handler(signal.SIGTERM, stop.set)
    loop.add_signal_handler(signal.SIGINT, stop.set)
    try:
        await asyncio.wait_for(stop.wait(), args.max_seconds)
    except asyncio.TimeoutError:
        pass
    server.close()
    await server.wait_closed()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('folder')
    parser.add_argument('--reject-rcpt', action='append', default=[])
    parser.add_argument('--reject-reply')
    parser.add_argument('--auth')
    parser.add_argument('--stall-at', action='append', default=[], choices=['MAIL', 'DATA', 'QUIT'])
    parser.add_argument('--max-seconds', type=float, default=900)
    asyncio.run(serve(parser.parse_args()))


if __name__ == '__main__':
    main()
