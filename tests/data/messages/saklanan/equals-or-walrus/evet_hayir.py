cevap = input("Devam edilsin mi? ")
if cevap = "evet":
    print("Devam ediliyor")
else:
    print("Durduruldu")
