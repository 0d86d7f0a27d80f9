import socket

a, b = socket.socketpair()
b.sendall(b"okunmayan veri")
b.recv(0)
a.close()
b.recv(10)
