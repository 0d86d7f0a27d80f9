mesaj = ""
for i in range(1, 6):
    mesaj = mesaj + i
print("Sayılar:", mesaj)
