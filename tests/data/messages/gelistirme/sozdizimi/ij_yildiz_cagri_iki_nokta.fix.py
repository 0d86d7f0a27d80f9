def yildiz_ciz(adet, karakter="*"):
    for i in range(1, adet + 1):
        print(karakter * i)

boy = int(input("Boy: "))
yildiz_ciz(boy)
yildiz_ciz(boy, karakter="#")
