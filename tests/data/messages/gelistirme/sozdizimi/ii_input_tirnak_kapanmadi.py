ad = input("Adın ne? )
tekrar = int(input("Kaç kez yazayım? "))
for i in range(tekrar):
    print(i + 1, "Merhaba", ad)
print("Hoşça kal", ad)
