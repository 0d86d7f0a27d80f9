n = int(input("Kaçtan geri sayalım? "))
while n > 0:
    print(n)
    n--
print("Sıfır!")
