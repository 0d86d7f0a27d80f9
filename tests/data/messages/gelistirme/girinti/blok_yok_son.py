def bos():
