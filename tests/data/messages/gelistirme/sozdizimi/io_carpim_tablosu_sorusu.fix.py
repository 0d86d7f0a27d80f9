import random
sayi1 = random.randint(1, 10)
sayi2 = random.randint(1, 10)
cevap = int(input(f"{sayi1} x {sayi2} = ? "))
if sayi1 * sayi2 == cevap:
    print("Aferin, doğru!")
else:
    print("Yanlış, doğrusu", sayi1 * sayi2)
