import socket

baglanti = socket.socket()
baglanti.connect(("127.0.0.1", 1))
