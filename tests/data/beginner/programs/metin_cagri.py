mesaj = "Merhaba"
print(mesaj())
