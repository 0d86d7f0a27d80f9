import random

random.seed(7)
sorular = ["Türkiye'nin başkenti neresidir?", "En büyük gezegen hangisidir?",
           "Bir yılda kaç ay vardır?"]
print("Bugünün sorusu:")
soru = random.choice(sorular)
print(soru)
cevap = input("Cevabınız: ")
print("Cevabınız kaydedildi:", cevap)
