notlar = [45, 80, 72, 90]
print("Notlar:", notlar)
sira = int(input("Kaçıncı not silinsin? "))
del notlar(sira - 1)
print("Kalan notlar:", notlar)
