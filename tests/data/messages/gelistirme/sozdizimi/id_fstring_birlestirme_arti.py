sehir = input("Hangi şehirde yaşıyorsunuz? ")
nufus = int(input("Nüfusu kaç milyon? "))
cumle = sehir " şehrinin nüfusu " + str(nufus) + " milyondur."
print(cumle)
if nufus > 5:
    print("Büyük bir şehir!")
