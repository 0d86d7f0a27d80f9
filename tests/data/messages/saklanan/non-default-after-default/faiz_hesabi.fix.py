print("Faiz hesaplama")

def faiz(para, oran, yil):
    return para * oran * yil

print(faiz(1000, 0.2, 3))
