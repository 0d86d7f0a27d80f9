tekrar = "evet"
while tekrar == "evet":
    kenar = int(input("Karenin kenarı: "))
    print("Alan:", kenar * kenar)
    tekrar = input("Yeni hesap yapılsın mı? (evet/hayır): ")
print("Program bitti")
