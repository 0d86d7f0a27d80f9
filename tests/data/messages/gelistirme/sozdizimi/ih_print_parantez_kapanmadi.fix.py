sehir = input("Hangi şehirde yaşıyorsunuz? ")
nufus = int(input("Nüfusu kaç? "))
print(sehir.title() + " şehrinin nüfusu " + str(nufus))
print("Şehir adı", len(sehir), "harften oluşuyor")
if nufus > 1000000:
    print("Büyükşehir")
