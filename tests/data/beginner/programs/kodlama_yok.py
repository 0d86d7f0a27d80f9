metin = "merhaba"
veri = metin.encode("utf-9")
print(veri)
