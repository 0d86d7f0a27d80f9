print("Faiz hesaplama")

def faiz(para, oran=0.1, yil):
    return para * oran * yil

print(faiz(1000, 0.2, 3))
