sehir = input("Hangi şehirdensin? ")
plaka = int(input("Plaka kodu: "))
prınt "Demek", sehir, "- plaka", plaka
print("Bir sonraki plaka:", plaka + 1)
print("Görüşürüz!")
