def gonder(mesaj):
    raise ConnectionAbortedError("Bağlantı karşı taraf yanıt vermeden kesildi")

gonder("merhaba")
