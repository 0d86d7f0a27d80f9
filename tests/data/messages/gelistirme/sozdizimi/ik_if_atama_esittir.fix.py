notlar = []
while True:
    n = int(input("Not girin (bitirmek için 0): "))
    if n == 0:
        break
    notlar.append(n)
if len(notlar) > 0:
    print("Ortalama:", sum(notlar) / len(notlar))
else:
    print("Hiç not girilmedi")
