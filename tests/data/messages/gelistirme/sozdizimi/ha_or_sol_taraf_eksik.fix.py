cevap = input("Python'u seviyor musun? ")
if cevap == "evet" or cevap == "e":
    print("Harika, birlikte öğreneceğiz!")
else:
    print("Zamanla seveceksin.")
