liste = [10, 20, 30]
try:
    i = int(input("İndeks: "))
    print("Eleman:", liste[i])
except IndexError:
    print("Böyle bir indeks yok")
