while True:
    cevap = input("Devam edilsin mi? (e/h): ")
    print("Cevabınız:", cevap)
    if cevap == "h":
        print("Çıkılıyor")
        break
print("Program bitti")
