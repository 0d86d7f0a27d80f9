print("Üçgen kontrolü")
a = int(input("1. kenar: "))
b = int(input("2. kenar: "))
c = int(input("3. kenar: "))

kenarlar = [a, b, c]
kenarlar.sort()

if kenarlar[0] + kenarlar[1] > kenarlar[2]:
    print("Bu kenarlarla üçgen çizilebilir.")
    print("Çevresi:", sum(kenarlar))
else:
    print("Bu kenarlarla üçgen olmaz.")
