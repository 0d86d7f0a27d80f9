mesaj = "merhaba 😀"
print(mesaj[99])
