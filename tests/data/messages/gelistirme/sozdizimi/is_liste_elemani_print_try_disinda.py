sayilar = [10, 20, 30]
try:
    sira = int(input("Kaçıncı eleman? "))
    eleman = sayilar[sira]
print("Seçilen eleman:", eleman)
except IndexError:
    print("Böyle bir eleman yok.")
