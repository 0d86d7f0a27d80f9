while True:
    cevap = input("Çıkmak için q yazın: ")
    if cevap == "q":
        break
    print("Yazdığınız:", cevap)
print("Güle güle")
