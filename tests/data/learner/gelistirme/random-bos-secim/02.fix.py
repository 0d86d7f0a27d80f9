import random

random.seed(10)
sorular = ["5 x 6 kaçtır?", "12 + 9 kaçtır?", "81'in karekökü kaçtır?"]
print("Matematik yarışması başlıyor!")
for tur in range(3):
    soru = random.choice(sorular)
    print(tur + 1, ". soru:", soru)
    sorular.remove(soru)
print("Sorular bitti, başarılar!")
