mesaj = ""
for i in range(1, 6):
    mesaj = mesaj + str(i)
print("Sayılar:", mesaj)
