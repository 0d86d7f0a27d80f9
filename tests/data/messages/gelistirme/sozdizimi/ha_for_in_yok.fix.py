sayi = int(input("Kaçın çarpım tablosu? "))
for carpan in range(1, 11):
    sonuc = sayi * carpan
    print(f"{sayi} x {carpan} = {sonuc}")
