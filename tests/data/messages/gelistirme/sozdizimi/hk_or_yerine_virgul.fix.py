cevap = input("Devam edilsin mi? (e/h): ")
if (cevap == "e" or cevap == "E"):
    print("Devam ediliyor...")
else:
    print("Program bitti.")
