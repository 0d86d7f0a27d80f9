import socket

sunucu = socket.socket()
sunucu.bind(("127.0.0.1", 0))
sunucu.listen()
istemci = socket.create_connection(sunucu.getsockname())
istemci.settimeout(0.2)
yanit = istemci.recv(100)
