import os
import signal

sayac = 0
while True:
    sayac += 1
    if sayac == 1000:
        os.kill(os.getpid(), signal.SIGINT)
