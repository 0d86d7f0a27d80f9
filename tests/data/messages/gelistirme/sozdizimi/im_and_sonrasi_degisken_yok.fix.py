x = int(input("1 ile 10 arasında bir sayı: "))
if x > 0 and x < 10:
    print("Aralıkta")
else:
    print("Aralık dışında")
