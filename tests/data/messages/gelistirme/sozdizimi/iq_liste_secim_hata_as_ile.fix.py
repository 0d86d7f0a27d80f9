renkler = ["kırmızı", "yeşil", "mavi"]
try:
    sira = int(input("Kaçıncı renk? "))
    print("Seçtiğin renk:", renkler[sira - 1])
except (IndexError, ValueError) as hata:
    print("Olmadı:", hata)
