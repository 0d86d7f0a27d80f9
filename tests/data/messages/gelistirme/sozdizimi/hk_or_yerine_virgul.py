cevap = input("Devam edilsin mi? (e/h): ")
if (cevap == "e" cevap == "E"):
    print("Devam ediliyor...")
else:
    print("Program bitti.")
