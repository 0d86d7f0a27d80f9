import random

random.seed(5)
yemekler = ["mercimek", "kuru fasulye", "karnıyarık", "mantı"]
secilen = random.choice(yemekler)
print("Bugünün yemeği:", secilen)
random.shuffle(yemekler)
print("Haftalık sıra:", yemekler)
